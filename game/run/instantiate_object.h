#pragma once
// InstantiateObject: the base of every catalogue item spawned from a template
// (dolls, vehicles, kits, props). The template sets all three fields.
#include <string>

#include "engine/core/component.h"

namespace ts::game {

class InstantiateObject : public Component {
public:
    int id = 0;            // catalogue id
    int price = 0;         // coins
    std::string itemName;  // display name
};

}  // namespace ts::game
