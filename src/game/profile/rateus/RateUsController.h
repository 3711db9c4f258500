// Asks the player for a rating when the server decides that the moment has come, at most once in 20 seconds.
#pragma once

#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class RateUsController final : public DialogBehaviour {
public:
    static constexpr double DelaySeconds = 20.0;

    void Show(const Ptr<FRateUsUpdate>& update);
    void Like();
    void Dislike();
    void Close();

    /// Real seconds since start at which the prompt last showed, for every prompt of the process.
    static inline double _lastShowTime = -DelaySeconds;

private:
    using DialogBehaviour::Show;
    void Answer(RateUsResult result);
};

} // namespace KorvelithGo
