// Must not compile, which is why it is no .cpp file: a number is nothing that a routine can wait for.
#include "engine/core/Routine.h"

engine::Routine WaitForANumber() {
    co_await 5;
}
