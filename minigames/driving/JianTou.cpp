/*
 * Starts, on awake, one endless tween of the arrow's local Y that reverses at each end and takes
 * durTime each way on the game clock.
 */
#include "minigames/driving/JianTou.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/TransformTweens.h"

void JianTou::fields(engine::FieldVisitor& v)
{
    v.field("distance", distance);
    v.field("durTime", durTime);
}

void JianTou::awake()
{
    engine::TransformTweens::localMoveAxis(gameObject(), engine::Axis::Y, distance, durTime)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setClock(engine::TweenTime::Game);
}
