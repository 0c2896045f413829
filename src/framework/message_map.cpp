#include "framework/message_map.h"

std::optional<LRESULT> CCmdTarget::Dispatch(UINT key, const Message& message) {
    const UINT commandId = key == WM_COMMAND ? LOWORD(message.wParam) : 0;
    for (const MessageMap* map = &GetMessageMap(); map; map = map->base) {
        for (const MessageEntry& entry : map->entries) {
            if (entry.message == key && entry.commandId == commandId)
                return entry.call(*this, message);
        }
    }
    return std::nullopt;
}
