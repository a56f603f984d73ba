#include "engine/log/Log.h"

int main() {
    engine::Log::Info("game: starting");
    return 0;
}
