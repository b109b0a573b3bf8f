#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Material.h"

#include <vector>

namespace engine {

// Draws the object with its materials (state only headless). Changing a material goes to
// this renderer's own copy, made on first use, so the shared asset stays as authored.
class Renderer : public Behaviour {
public:
    std::vector<AssetRef<Material>> sharedMaterials;
    bool visible = true;

    void fields(FieldVisitor& v) override;

    std::size_t materialCount() const { return sharedMaterials.size(); }
    // The renderer's own copy of material i (index 0 by default); null when it has none.
    Material* material(std::size_t index = 0);
    const Material* sharedMaterial(std::size_t index = 0) const;
    void setSharedMaterial(std::shared_ptr<const Material> material, std::size_t index = 0);

    float getFloat(std::string_view property, std::size_t index = 0) const;
    void setFloat(std::string_view property, float value, std::size_t index = 0);
    Color getColor(std::string_view property, std::size_t index = 0) const;
    void setColor(std::string_view property, Color value, std::size_t index = 0);
    Vector2 getTextureOffset(std::string_view property, std::size_t index = 0) const;
    void setTextureOffset(std::string_view property, Vector2 value, std::size_t index = 0);

private:
    const Material* effective(std::size_t index) const;
    std::vector<std::unique_ptr<Material>> m_instances;
};

// A renderer for meshes: nothing beyond the base.
class MeshRenderer : public Renderer {};

}  // namespace engine
