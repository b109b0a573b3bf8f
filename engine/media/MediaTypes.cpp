/*
 * Enters seven behaviour types in the caller's registry, each under a name spelled like its class.
 * Renderer itself is not entered; MeshRenderer, which adds nothing to that base, is its plain form
 * here.
 */
#include "engine/media/MediaTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ClipPlayer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/TrailRenderer.h"

namespace engine {

void registerMediaTypes(TypeRegistry& registry)
{
    registry.add<AudioSource>("AudioSource");
    registry.add<ClipPlayer>("ClipPlayer");
    registry.add<SkeletonAnimation>("SkeletonAnimation");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<TrailRenderer>("TrailRenderer");
}

}  // namespace engine
