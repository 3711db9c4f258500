#include "service/ServiceScreens.h"

namespace KorvelithGo {
namespace {

Ref<ServiceScreens> installed;

} // namespace

void ServiceScreens::Install(Ref<ServiceScreens> screens) {
    installed = std::move(screens);
}

ServiceScreens& ServiceScreens::Get() {
    return *installed;
}

} // namespace KorvelithGo
