// The one instantiation of each shared field codec (SharedCodecs.inc).
#include "engine/content/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

namespace engine::content::codec {

// Each type the included list passes as T gets explicit instantiation definitions of Read, Write
// and Remap in this translation unit. Expanding the list this way in a second source file would
// define the same instantiations twice, which the language forbids.
#define ENGINE_CONTENT_SHARED_CODEC(T)                                                           \
    template void Read<T>(const boost::json::value&, T&, IFieldReadContext&, const std::string&); \
    template boost::json::value Write<T>(const T&, IFieldWriteContext&);                          \
    template void Remap<T>(T&, const RemapTable&);
#include "engine/content/SharedCodecs.inc"
#undef ENGINE_CONTENT_SHARED_CODEC

} // namespace engine::content::codec
