#pragma once

// A TCP port between 1024 and 9999 that nothing on 127.0.0.1 holds right now,
// or 0 when every one is taken. Runs side by side start at different ports.
int FreeLoopbackPort();
