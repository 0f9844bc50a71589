#pragma once
// The level loader service: turns the game's level requests into a loaded, running level.
#include <string>

#include "platform/engine/task.h"
#include "src/framework/Service/IService.h"

namespace Pelmora {

class ILevelLoader : public ServiceInterface<ILevelLoader> {
public:
    // Covers the change with the transition popup, releases the loaded level and loads, initialises
    // and starts the level of that id. The task completes when the level has started, or when the
    // load has stopped (an unknown id, a failed instantiation, a request refused while another
    // level change runs).
    virtual engine::Task<> LoadLevel(std::string levelId) = 0;
};

}  // namespace Pelmora
