// Preloaded into the program by the end-to-end tests: closing standard
// output fails after the stream is flushed and closed, as it does on file
// systems that report a deferred write error only at close (NFS, some FUSE
// ones), which no local file system here can be made to do.
#include <dlfcn.h>

#include <cerrno>
#include <cstdio>

extern "C" int fclose(FILE* stream) {
  using fclose_function = int (*)(FILE*);
  static const auto real_fclose = reinterpret_cast<fclose_function>(dlsym(RTLD_NEXT, "fclose"));
  const bool output = stream == stdout;
  const int result = real_fclose(stream);
  if (!output || result != 0) return result;
  errno = EIO;
  return EOF;
}
