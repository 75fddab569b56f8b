#include <cstdio>

int main() {
  std::puts("Brindle");
  return 0;
}
