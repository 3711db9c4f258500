// korvelith-drive: plays the client against the sandbox, from a script.
#include "tools/drive/core/Driver.h"
#include "tools/drive/game/Client.h"

int main(int argc, char** argv) {
    drive::Client client;
    return drive::Drive(client, {argv, size_t(argc)});
}
