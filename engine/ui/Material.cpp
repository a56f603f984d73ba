/*
 * Reads a ".mat" JSON file into a Material and registers that reader with the asset store. The
 * registered loader calls Load and then fills in the asset key, so a Material obtained from Load
 * directly has an empty key.
 */
#include "engine/ui/Material.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Exceptions.h"
#include "engine/json/JsonRead.h"

#include <fstream>
#include <iterator>

namespace engine::ui {

Material Material::Load(const std::string& name, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FormatException("Material '" + name + "': cannot read " + file.string() + ".");
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const boost::json::value json = json::Parse(bytes);
    const auto* object = json.if_object();
    // Null both when the root is not an object and when "shader" is absent, so one test below
    // covers every malformed document.
    const auto* shader = object != nullptr ? object->if_contains("shader") : nullptr;
    if (shader == nullptr || !shader->is_string()) {
        throw FormatException("Material '" + name + "': expected a JSON object with a text 'shader'.");
    }
    Material material;
    material.name = name;
    material.shader = std::string(shader->get_string());
    return material;
}

void Material::Install(AssetStore& store) {
    store.RegisterLoader<Material>({".mat"}, [](const std::string& key, const std::filesystem::path& file) {
        // The name is the key's last segment: "UI/Gray" gives "Gray", and a key without a slash is
        // used whole.
        const auto slash = key.find_last_of('/');
        auto material = std::make_shared<Material>(Load(slash == std::string::npos ? key : key.substr(slash + 1), file));
        material->key = key;
        return material;
    });
}

} // namespace engine::ui
