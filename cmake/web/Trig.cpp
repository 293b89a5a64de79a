// The browser build's sine and cosine. Its C library's double versions round some results
// differently from the windowed build's (a last-bit difference that the state hash sees);
// evaluated in its 113-bit long double and rounded once, they give the correctly rounded
// value, which is what the windowed build's library gives for the arguments the game uses.
#include <cmath>

extern "C" double sin(double x) { return static_cast<double>(sinl(static_cast<long double>(x))); }
extern "C" double cos(double x) { return static_cast<double>(cosl(static_cast<long double>(x))); }
