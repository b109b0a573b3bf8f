/*
 * Gives the task bar its in-progress look by swapping the background and hiding an overlay.
 */
#include "ui/main/TaskButton.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Image.h"

void TaskButton::fields(engine::FieldVisitor& v)
{
    v.field("imgBg", imgBg);
    v.field("spDoing", spDoing);
    v.field("imgAnim", imgAnim);
}

void TaskButton::Doing()
{
    if (imgBg && spDoing) imgBg->setSprite(spDoing);
    if (!imgAnim) return;
    // Tweens on the image and on its object both end first; one still running could write the
    // alpha again.
    engine::TweenManager::current().kill(*imgAnim);
    engine::TweenManager::current().kill(imgAnim->gameObject());
    engine::Color color = imgAnim->color();
    color.a = 0.f;
    imgAnim->setColor(color);
}
