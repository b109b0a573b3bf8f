#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

// A named, shared asset held by a behaviour field. The name survives when the asset is
// missing, so a round trip keeps what the author wrote and the caller can decide.
template <class A>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::shared_ptr<const A> asset) { set(std::move(asset)); }

    const A* get() const { return m_asset.get(); }
    const A* operator->() const { return m_asset.get(); }
    const A& operator*() const { return *m_asset; }
    const std::shared_ptr<const A>& shared() const { return m_asset; }
    const std::string& name() const { return m_name; }
    explicit operator bool() const { return m_asset != nullptr; }

    // Takes the asset's own name (the reference's name as written when bundle-qualified).
    void set(std::shared_ptr<const A> asset)
    {
        m_name = asset ? asset->name : std::string();
        m_asset = std::move(asset);
    }
    void assign(std::string name, std::shared_ptr<const A> asset)
    {
        m_name = std::move(name);
        m_asset = std::move(asset);
    }
    void reset() { assign({}, nullptr); }

private:
    std::string m_name;
    std::shared_ptr<const A> m_asset;
};

}  // namespace engine
