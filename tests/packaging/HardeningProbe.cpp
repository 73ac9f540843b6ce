// A program that uses what the hardening flags act on, for check_hardening.sh,
// since the program itself may not: a copy into an array whose size the
// compiler knows, by a length it does not (the checked memcpy of
// _FORTIFY_SOURCE), and a stack allocation of a size known only at run time
// (probed page by page under -fstack-clash-protection).
#include <cstddef>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const auto count = static_cast<std::size_t>(argc);
    auto* pages = static_cast<char*>(__builtin_alloca(count * 64 * 4096));
    std::memset(pages, 0, count * 64 * 4096);
    char name[16] = {};
    std::memcpy(name, argv[0], count);
    pages[count * 4096] = name[0];
    std::puts(pages + count);
    return 0;
}
