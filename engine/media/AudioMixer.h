#pragma once


namespace engine {

class Behaviour;

// Placeholder until this part of the engine lands.
class AudioMixer {
public:

};

}  // namespace engine
