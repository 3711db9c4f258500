// The commands that every subject has, one file a topic.
#pragma once

#include "tools/drive/core/CommandTable.h"

namespace drive {

void AddFlowCommands(CommandTable& table);
void AddTouchCommands(CommandTable& table);
void AddScrollCommands(CommandTable& table);
void AddExpectCommands(CommandTable& table);
void AddInspectCommands(CommandTable& table);
void AddMonkeyCommands(CommandTable& table);

inline void AddCommonCommands(CommandTable& table) {
    for (const auto add : {AddFlowCommands, AddTouchCommands, AddScrollCommands, AddExpectCommands, AddInspectCommands,
                           AddMonkeyCommands})
        add(table);
}

} // namespace drive
