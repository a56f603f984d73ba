#include "engine/scene/TextMesh.h"
