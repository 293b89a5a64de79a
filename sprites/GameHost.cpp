// The one host pointer.
#include "sprites/GameHost.h"

namespace {
TGameHost* g_host = nullptr;
}

TGameHost* GameHost() { return g_host; }
void SetGameHost(TGameHost* host) { g_host = host; }
