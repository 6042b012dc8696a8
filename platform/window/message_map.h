// Message maps: the tables in which a class names its handlers for window messages and commands.
//
//   const MessageMap& CEditor::GetMessageMap() const {
//       static const MessageMap map{
//           CWnd::GetMessageMap(),
//           {
//               On<&CEditor::OnCreate>(WM_CREATE),
//               On<&CEditor::OnCopy>(CN_COMMAND, ID_COPY),
//               On<&CEditor::OnUpdateCopy>(CN_UPDATE_COMMAND_UI, ID_COPY),
//               On<&CEditor::OnColour>(CN_COMMAND, ID_RED, ID_BLUE),
//               On<&CEditor::OnTyped>(EN_CHANGE, IDC_TEXT),
//           },
//       };
//       return map;
//   }
#pragma once

#include <any>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/win32/win32.h"

class CCmdTarget;

// The code of an ordinary command, and that of the question how its menu item should look. Any
// other code is a control's notification, or means what a higher layer wants it to.
constexpr UINT CN_COMMAND = 0;
constexpr UINT CN_UPDATE_COMMAND_UI = ~0U;

struct Command {
    UINT id = 0;
    UINT code = CN_COMMAND;
    // A pointer to what the handler works on, such as a CCmdUI.
    std::any context{};
};

class MessageMap {
public:
    struct Entry {
        UINT message = WM_COMMAND;
        UINT code = 0;
        UINT firstId = 0;
        UINT lastId = 0;
        // One of the two is set. The second is false when the command lacks the handler's context.
        LRESULT (*handleMessage)(CCmdTarget&, WPARAM, LPARAM) = nullptr;
        bool (*handleCommand)(CCmdTarget&, const Command&) = nullptr;
    };

    MessageMap() = default;
    MessageMap(const MessageMap& base, std::initializer_list<Entry> entries);

    // These run the first handler that fits, a class's own before its base's, and no other. The
    // handler may delete the target.
    std::optional<LRESULT> Dispatch(CCmdTarget& target, UINT message, WPARAM wParam,
                                    LPARAM lParam) const;
    bool Dispatch(CCmdTarget& target, const Command& command) const;

private:
    std::vector<Entry> m_entries;
};

// Calls a member function with the arguments that its signature asks for.
template <auto Handler, typename Signature = decltype(Handler)>
struct HandlerCall;

template <auto Handler, typename Class, typename Result, typename... Parameters>
struct HandlerCall<Handler, Result (Class::*)(Parameters...)> {
    static LRESULT ForMessage(CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
        if constexpr (std::is_void_v<Result>) {
            Unpack<Parameters...>(target, wParam, lParam);
            return 0;
        } else if constexpr (std::is_pointer_v<Result>) {
            return reinterpret_cast<LRESULT>(Unpack<Parameters...>(target, wParam, lParam));
        } else {
            return Unpack<Parameters...>(target, wParam, lParam);
        }
    }

    static bool ForCommand(CCmdTarget& target, const Command& command) {
        static_assert(std::is_void_v<Result> && sizeof...(Parameters) <= 1);
        if constexpr ((std::is_reference_v<Parameters> || ...)) {
            const auto* context =
                std::any_cast<std::remove_cvref_t<Parameters>*...>(&command.context);
            if (!context)
                return false;
            Call(target, **context);
        } else {
            Call(target, Parameters{command.id}...);
        }
        return true;
    }

private:
    static Result Call(CCmdTarget& target, Parameters... arguments) {
        return (static_cast<Class&>(target).*Handler)(arguments...);
    }

    template <typename T>
    static T As(auto word) {
        if constexpr (std::is_reference_v<T>)
            return *reinterpret_cast<std::remove_reference_t<T>*>(word);
        else if constexpr (std::is_pointer_v<T>)
            return reinterpret_cast<T>(word);
        else
            return static_cast<T>(word);
    }

    template <typename First = void, typename Second = void>
    static Result Unpack(CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
        if constexpr (std::is_void_v<First>)
            return Call(target);
        else if constexpr (!std::is_void_v<Second>)
            return Call(target, As<First>(wParam), As<Second>(lParam));
        else if constexpr (std::is_reference_v<First>)
            return Call(target, As<First>(lParam));
        else
            return Call(target, As<First>(wParam));
    }
};

template <auto Handler, typename Class, typename Result, typename... Parameters>
struct HandlerCall<Handler, Result (Class::*)(Parameters...) const>
    : HandlerCall<Handler, Result (Class::*)(Parameters...)> {};

// A window message. The handler takes nothing, or wParam, or wParam and lParam, each as the type it
// really has; one that takes only a reference gets the record that lParam points to. What it
// returns is the message's result, and nothing counts as 0:
//
//   void OnPaint();                      bool OnEraseBkgnd(HDC dc);
//   int OnCreate(CREATESTRUCTA& cs);     LRESULT OnOther(WPARAM wParam, LPARAM lParam);
template <auto Handler>
MessageMap::Entry On(UINT message) {
    return {.message = message, .handleMessage = HandlerCall<Handler>::ForMessage};
}

// The commands with this code and an id in a range. The handler returns nothing, and takes nothing,
// the id, or a reference to the command's context. In the last case it answers only the commands
// that come with a context of that type.
template <auto Handler>
MessageMap::Entry On(auto code, auto firstId, auto lastId) {
    return {.code = static_cast<UINT>(code),
            .firstId = static_cast<UINT>(firstId),
            .lastId = static_cast<UINT>(lastId),
            .handleCommand = HandlerCall<Handler>::ForCommand};
}

template <auto Handler>
MessageMap::Entry On(auto code, auto id) {
    return On<Handler>(code, id, id);
}
