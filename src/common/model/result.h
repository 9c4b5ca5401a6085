#pragma once
// The project-wide way of returning bad input to the caller: a value or the
// message that says why there is none. The message is a veltrane::Message, so a
// failure can carry its caption, severity and place; its text can go to a
// message box or to standard error as it stands. Exceptions (veltrane::Error)
// are kept for what should never happen.

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "common/model/message.h"

namespace veltrane {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

//! Why there is no value. From a plain text it is an error that stopped the
//! operation, with no caption and no place; from a Message it is that message.
struct Failure {
    Failure(std::string text)
        : message { {}, std::move(text), Severity::Error, true, {} }
    {
    }
    Failure(const char* text)
        : Failure(std::string(text))
    {
    }
    Failure(Message why)
        : message(std::move(why))
    {
    }

    Message message;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value)
        : m_state(std::in_place_index<0>, std::move(value))
    {
    }
    Result(Failure failure)
        : m_state(std::in_place_index<1>, std::move(failure))
    {
    }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return checked(); }
    T& value() & { return const_cast<T&>(checked()); }
    T&& value() && { return std::move(const_cast<T&>(checked())); }
    const T& operator*() const& { return checked(); }
    const T* operator->() const { return &checked(); }

    T valueOr(T fallback) const { return ok() ? std::get<0>(m_state) : std::move(fallback); }

    //! The message of a failed result; an empty one when the result holds a value.
    const Message& message() const
    {
        static const Message kNone {};
        return ok() ? kNone : std::get<1>(m_state).message;
    }
    //! The text of that message; empty when the result holds a value.
    const std::string& error() const { return message().text; }

private:
    const T& checked() const
    {
        if (!ok())
            throw Error("value of a failed result read: " + std::get<1>(m_state).message.text);
        return std::get<0>(m_state);
    }

    std::variant<T, Failure> m_state;
};

//! Success or a message, for operations that return nothing else.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure)
        : m_failed(true)
        , m_message(std::move(failure.message))
    {
    }
    static Status Ok() { return {}; }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    //! The message of a failed status; an empty one when it succeeded.
    const Message& message() const { return m_message; }
    //! The text of that message; empty when it succeeded.
    const std::string& error() const { return m_message.text; }

private:
    bool m_failed = false;
    Message m_message;
};

} // namespace veltrane
