/*
 * Keeps two layers of materials: the shared ones and, in m_instances, copies that material() makes
 * on first demand. The setters go through material() and so write to the copy, while the getters
 * go through effective(), which prefers a copy but does not make one. Where no material or
 * property is found, the getters give a fixed default.
 */
#include "engine/media/Renderer.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void Renderer::fields(FieldVisitor& v)
{
    v.field("materials", sharedMaterials);
    v.field("visible", visible);
}

const Material* Renderer::sharedMaterial(std::size_t index) const
{
    return index < sharedMaterials.size() ? sharedMaterials[index].get() : nullptr;
}

void Renderer::setSharedMaterial(std::shared_ptr<const Material> material, std::size_t index)
{
    // Setting index 2 on an empty list makes three slots, of which 0 and 1 hold no material.
    if (index >= sharedMaterials.size()) sharedMaterials.resize(index + 1);
    sharedMaterials[index].set(std::move(material));
    // The old copy would hide the new material in effective(). Property changes made at this index
    // are lost with it, and pointers got from material() for it dangle.
    if (index < m_instances.size()) m_instances[index].reset();
}

Material* Renderer::material(std::size_t index)
{
    if (index >= sharedMaterials.size()) return nullptr;
    // Growing moves only the owning pointers, so copies handed out earlier stay where they are.
    if (index >= m_instances.size()) m_instances.resize(sharedMaterials.size());
    if (!m_instances[index]) {
        // A slot without a shared material gets a default one, so its properties can still be set.
        const Material* shared = sharedMaterials[index].get();
        m_instances[index] = std::make_unique<Material>(shared ? *shared : Material{});
    }
    return m_instances[index].get();
}

const Material* Renderer::effective(std::size_t index) const
{
    if (index < m_instances.size() && m_instances[index]) return m_instances[index].get();
    return sharedMaterial(index);
}

float Renderer::getFloat(std::string_view property, std::size_t index) const
{
    const Material* m = effective(index);
    if (!m) return 0.f;
    auto it = m->floats.find(std::string(property));
    return it != m->floats.end() ? it->second : 0.f;
}

void Renderer::setFloat(std::string_view property, float value, std::size_t index)
{
    if (Material* m = material(index)) m->floats[std::string(property)] = value;
}

Color Renderer::getColor(std::string_view property, std::size_t index) const
{
    const Material* m = effective(index);
    if (!m) return Color::white();
    auto it = m->colors.find(std::string(property));
    return it != m->colors.end() ? it->second : Color::white();
}

void Renderer::setColor(std::string_view property, Color value, std::size_t index)
{
    if (Material* m = material(index)) m->colors[std::string(property)] = value;
}

Vector2 Renderer::getTextureOffset(std::string_view property, std::size_t index) const
{
    const Material* m = effective(index);
    if (!m) return {};
    auto it = m->textureOffsets.find(std::string(property));
    return it != m->textureOffsets.end() ? it->second : Vector2{};
}

void Renderer::setTextureOffset(std::string_view property, Vector2 value, std::size_t index)
{
    if (Material* m = material(index)) m->textureOffsets[std::string(property)] = value;
}

}  // namespace engine
