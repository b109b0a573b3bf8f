/*
 * Tracks whether an emitter is playing and counts its plays and clears. The public calls hand a
 * small lambda to each(), which applies it to this component or to those of the whole hierarchy,
 * and update() ends a play once its clock reaches duration.
 */
#include "engine/media/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

void ParticleSystem::fields(FieldVisitor& v)
{
    v.field("duration", duration);
    v.field("loop", loop);
    v.field("playOnAwake", playOnAwake);
}

template <class Fn>
void ParticleSystem::each(bool withChildren, Fn&& fn)
{
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::play(bool withChildren)
{
    each(withChildren, [](ParticleSystem& p) {
        p.m_playing = true;
        p.m_time = 0.f;
        ++p.m_playCount;
    });
}

void ParticleSystem::stop(bool withChildren)
{
    each(withChildren, [](ParticleSystem& p) { p.m_playing = false; });
}

void ParticleSystem::clear(bool withChildren)
{
    each(withChildren, [](ParticleSystem& p) { ++p.m_clearCount; });
}

void ParticleSystem::onEnable()
{
    // This system alone: the others below have a playOnAwake of their own.
    if (playOnAwake) play(false);
}

void ParticleSystem::update()
{
    // A looping system's clock stands still, so it plays until stop().
    if (!m_playing || loop) return;
    m_time += Engine::current().time().deltaTime();
    if (m_time >= duration) m_playing = false;
}

}  // namespace engine
