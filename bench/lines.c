/* Copies standard input to standard output either as one write or with a
 * flush after each line, as the program must write: the difference between
 * the two is what those flushes cost for the same bytes.
 *
 *   lines once | lines each
 */
#include <stdio.h>
#include <string.h>

int main(int argc, char **argv) {
  static char text[1 << 20];
  const size_t size = fread(text, 1, sizeof text, stdin);
  const int each = argc == 2 && strcmp(argv[1], "each") == 0;
  for (size_t start = 0; start < size;) {
    const char *end = each ? memchr(text + start, '\n', size - start) : NULL;
    const size_t length = end != NULL ? (size_t)(end - text) + 1 - start : size - start;
    fwrite(text + start, 1, length, stdout);
    if (each) fflush(stdout);
    start += length;
  }
  return 0;
}
