#pragma once

#include <memory>

namespace velmora {

class Mixer;

/// The machine's sound output, or silence if it has none.
class Speakers {
public:
    Speakers();
    ~Speakers();

    /// Once a frame.
    void update();

private:
    std::unique_ptr<Mixer> mixer;
};

}  // namespace velmora
