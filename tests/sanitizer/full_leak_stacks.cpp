// Qt Multimedia loads sounds on a thread of its own and leaves a load behind
// when a sound effect goes away first. The frames of that thread are found
// only by the full unwinder, which lets the suppression name the library.
// Only programs that play sounds get it: the full unwinder on every
// allocation makes the literal reference search many times slower.
extern "C" const char* __lsan_default_options() { return "fast_unwind_on_malloc=0"; }
