#pragma once
// Base of the game's configuration assets: data objects made in the editor and referenced from
// scene objects. Content holds them as std::shared_ptr; the data service finds one by its exact
// runtime type.
class GameConfig {
public:
    virtual ~GameConfig() = default;
};
