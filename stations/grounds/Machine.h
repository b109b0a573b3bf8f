#pragma once

#include "engine/core/AnimationEvent.h"
#include "engine/core/Ref.h"
#include "simulation/facility/IEquipmentBody.h"
#include "simulation/student/State.h"
#include "simulation/student/StudentData.h"
#include "stations/Station.h"

#include <string>
#include <vector>

namespace engine {
class ClipPlayer;
class GameObject;
}  // namespace engine
class Emoji;
class MachineGround;

// A map-3 machine: the student walks up and disappears into it, the models play the work clip
// stretched over the lesson (one play lasts the service time), the clip's events show dust and
// soil, and at the end the student comes out with the ground's skill and the gain. The models of
// every level hold their own clip player; each registers the clip's events once.
class Machine : public Station, public GF::IEquipmentBody {
public:
    // Every clip player under the station, inactive level models included, taken at start.
    std::vector<engine::Ref<engine::ClipPlayer>> _anims;
    // Seconds of one play of the work clip at speed 1, on the first player.
    float animTime = 0.f;
    // The "cheshen" part of the current model.
    engine::Ref<engine::GameObject> objBody;

    void Use(Student& s) override;
    // Arrival at the machine.
    void DoWork(Student& s);

    // The lesson's game seconds (building time buff on property 8, never below 0) and gain.
    float GetTime() const;
    float GetGain() const;
    // The playback speed that makes one play of the work clip last `time` seconds; a lesson
    // over no time plays it through at once instead of dividing by zero.
    float SpeedFor(float time) const;
    // Every live player plays `clip` at `speed`.
    void PlayAnim(float speed, const std::string& clip);
    // Registers the work clip's events on every live player.
    void AddEvent();
    // After a level-up: the parts of the new model.
    virtual void LevelUp();

    const std::string& WorkClip() const { return m_lesson.clip; }
    engine::GameObject* BodyObject() const override { return objBody.get(); }

protected:
    struct Lesson {
        State doing = State::Npc;
        State complete = State::Npc;
        engine::Vector3 approach;  // from the station's position
        std::string clip;
        int timeBuff = 0;
        int gainBuff = 0;
        int skillProperty = 0;  // 0: the lesson raises no skill
        float StudentData::*skill = nullptr;
        void (Emoji::*bar)(float, float, float) = nullptr;
        std::string report;
    };

    explicit Machine(Lesson lesson) : m_lesson(std::move(lesson)) {}

    void start() override;
    // The events of the work clip, at clip time.
    virtual std::vector<engine::AnimationEvent> ClipEvents() const = 0;

    static engine::AnimationEvent Event(int frame, std::string function);
    static engine::AnimationEvent Event(int frame, std::string function, int parameter);
    static engine::AnimationEvent Event(int frame, std::string function, std::string parameter);
    // The student disappears into the machine (its object is deactivated where it stands).
    static void Hide(Student& s);
    static void Show(Student& s);
    MachineGround* Ground() const;
    void FindBody();
    // The end of a lesson: free, the student out with the gain (and the skill), the report.
    void Finish(Student& s);

    Lesson m_lesson;

private:
    void Wait2Complete(Student& s);
};
