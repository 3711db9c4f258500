// The twelve services of the game server, such as `Services::player`, and who is told when their calls start and end.
#pragma once

#include "service/Async.h"
#include "service/Stubs.h"

namespace KorvelithGo {

/// START comes with every attempt; SUCCESS after the success callback, FAIL ahead of the failure callback.
enum class RequestStatus { START, SUCCESS, FAIL };

using RequestListener = Callback<void(RequestStatus)>;

namespace Services {

/// One that is subscribed twice is told twice.
void Subscribe(RequestListener listener);
void Unsubscribe(const RequestListener& listener);
void NotifyAll(RequestStatus status);

} // namespace Services
} // namespace KorvelithGo
