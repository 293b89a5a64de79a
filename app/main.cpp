// Program entry (being built up).
#include <cstdio>
int main() { std::puts("zog"); return 0; }
