#pragma once

#include "engine/base/Signal.h"
#include "engine/base/Static.h"

namespace engine {

/// App-wide messages, told apart by their type. Unlike a scene's events they reach across scenes.
class MessageBroker {
public:
    template <class Message>
    static void Subscribe(const Callback<const Message&>& subscriber) {
        subscribers<Message>->Add(subscriber);
    }

    template <class Message>
    static void Publish(const Message& message) {
        (*subscribers<Message>)(message);
    }

private:
    template <class Message>
    static inline Static<Signal<const Message&>> subscribers;
};

}  // namespace engine
