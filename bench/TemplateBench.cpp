#include "engine/core/AssetBundleManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using namespace engine;

class BenchMover : public Behaviour {
public:
    float speed = 1.f;
    Vector3 target;
    Ref<GameObject> wheel;
    std::vector<int> stops;

    void fields(FieldVisitor& v) override
    {
        v.field("speed", speed);
        v.field("target", target);
        v.field("wheel", wheel);
        v.field("stops", stops);
    }

protected:
    void awake() override { speed *= 2.f; }
};

// A small car: a root and four children, five behaviours, one reference.
constexpr const char* kCar = R"({
  "name": "Car",
  "transform": {"position": [1, 0, 2], "rotation": [0, 90, 0]},
  "behaviours": [{"type": "BenchMover", "speed": 3, "target": [5, 0, 5], "wheel": {"ref": "Wheels/Front"}, "stops": [1, 2]}],
  "children": [
    {"name": "Body", "behaviours": [{"type": "BenchMover"}]},
    {"name": "Wheels", "behaviours": [{"type": "BenchMover", "speed": 0.5}], "children": [
      {"name": "Front", "transform": {"position": [0, 0, 1]}, "behaviours": [{"type": "BenchMover"}]},
      {"name": "Back", "transform": {"position": [0, 0, -1]}, "behaviours": [{"type": "BenchMover"}]}
    ]}
  ]
})";

// N instances of the five-object template, then all destroyed, in a running engine so the
// clocks hear of every destruction. 2,000 instances make 10,000 objects; 10,000 instances
// (50,000 objects) is the heavier reading of the same target.
void TemplateInstantiateDestroy(benchmark::State& state)
{
    TypeRegistry::instance().add<BenchMover>("BenchMover");
    AssetBundleManager assets("bench-no-bundles");
    auto car = Template::parse(kCar, "car", "bench car", assets, nullptr);
    Engine engine;
    Scene& scene = engine.scene();
    const auto instances = static_cast<std::size_t>(state.range(0));
    std::vector<GameObject*> made;
    made.reserve(instances);
    for (auto _ : state) {
        for (std::size_t i = 0; i < instances; ++i) made.push_back(&car->instantiate(scene));
        for (GameObject* o : made) scene.destroyImmediate(*o);
        made.clear();
    }
    state.counters["objects"] = double(instances * 5);
    state.SetItemsProcessed(state.iterations() * int64_t(instances) * 5);
}
BENCHMARK(TemplateInstantiateDestroy)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
