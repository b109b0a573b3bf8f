/*
 * Starts one endless linear tween that moves the main texture's offset from (0, 0) to (0, 1), and
 * keeps its handle so that destruction can stop it.
 */
#include "stations/events/Fountain.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/media/Renderer.h"
#include "engine/media/RendererTweens.h"
#include "engine/time/TweenManager.h"

void Fountain::start()
{
    engine::Renderer* renderer = gameObject().getComponent<engine::Renderer>();
    if (!renderer) return;
    // The setter holds a Ref, so a step that comes after the renderer is gone does nothing.
    const engine::Ref<engine::Renderer> target(renderer);
    // On a repeating texture offset 1 looks like offset 0, so the jump back at each restart does
    // not show.
    tweener = engine::TweenManager::current()
                  .fromTo<engine::Vector2>(
                      renderer,
                      [target](engine::Vector2 uv) {
                          if (engine::Renderer* r = target.get())
                              r->setTextureOffset(engine::RendererTweens::kMainTexture, uv);
                      },
                      {0.f, 0.f}, {0.f, 1.f}, duration)
                  .setEase(engine::Ease::Linear)
                  .setLoops(-1, engine::LoopType::Restart);
}

void Fountain::onDestroy() { tweener.kill(); }

void Fountain::fields(engine::FieldVisitor& v) { v.field("duration", duration); }
