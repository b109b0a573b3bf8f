#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
template <class T>
class OperationTable;
}  // namespace engine

// A level card of the hub's list. It is open when it or the card before it counts as done
// (card 1 always); bulldozer cards from 6 on also wait for the third map.
class STItem : public engine::Behaviour {
public:
    // Bulldozer cards above this one need "UnlockMap3".
    static constexpr int kFreeBulldozerCards = 5;

    engine::Ref<engine::Toggle> tlg;
    engine::Ref<engine::Text> txtInfo;
    engine::Ref<engine::GameObject> objLock;
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::GameObject> spTemp;
    // The level handed to the game: the course template number, or the bulldozer card number.
    int level = -1;
    // The card number from 1.
    int realId = -1;
    // 1 driving, 3 bulldozer.
    int gameType = 1;

    void Init(int level, int realId, int gameType);
    // Init again with the stored values; nothing before the first Init.
    void Refresh();
    // The play button: spends a heart and starts the level; with no hearts it opens the heart
    // panel. A locked card's play does nothing.
    void Play();

    bool IsOpen() const { return m_open; }

    // "_3" for the bulldozer's keys, empty for driving.
    static std::string KeySuffix(int gameType);

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<STItem>& ops);

private:
    bool m_open = false;
};
