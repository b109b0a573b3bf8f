#include "engine/core/AssetBundleManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"

#include <benchmark/benchmark.h>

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

// 2,000 instances of the five-object template (10,000 objects), then all destroyed.
void TemplateInstantiateDestroy10k(benchmark::State& state)
{
    TypeRegistry::instance().add<BenchMover>("BenchMover");
    AssetBundleManager assets("bench-no-bundles");
    auto car = Template::parse(kCar, "car", "bench car", assets, nullptr);
    Scene scene;
    std::vector<GameObject*> made;
    made.reserve(2000);
    for (auto _ : state) {
        for (int i = 0; i < 2000; ++i) made.push_back(&car->instantiate(scene));
        for (GameObject* o : made) scene.destroyImmediate(*o);
        made.clear();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(TemplateInstantiateDestroy10k)->Unit(benchmark::kMillisecond);

}  // namespace
