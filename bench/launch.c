/* Starts programs the way a shell does, from a process small enough that its
 * own footprint does not blur theirs, and measures them.
 *
 *   launch time INPUT RUNS COMMAND [-- COMMAND]...
 *                                      interleaved runs of each COMMAND (a
 *                                      program and its arguments), each with
 *                                      INPUT on standard input; prints each
 *                                      command's median wall time in
 *                                      microseconds
 *   launch peak PROGRAM                one run on this standard input; prints
 *                                      its peak resident memory in KiB
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long run(char *const *command, const char *input, struct rusage *usage) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (input != NULL) {
      const int fd = open(input, O_RDONLY);
      dup2(fd, 0);
      close(fd);
    }
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    close(null);
    execv(command[0], command);
    _exit(127);
  }
  int status = 0;
  wait4(pid, &status, 0, usage);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

static int by_value(const void *a, const void *b) {
  const double x = *(const double *)a, y = *(const double *)b;
  return (x > y) - (x < y);
}

int main(int argc, char **argv) {
  struct rusage usage;
  if (argc == 3 && strcmp(argv[1], "peak") == 0) {
    const long status = run(argv + 2, NULL, &usage);
    printf("%ld %ld\n", usage.ru_maxrss, status);
    return 0;
  }
  if (argc < 5 || strcmp(argv[1], "time") != 0) {
    fprintf(stderr, "usage: launch time INPUT RUNS COMMAND [-- COMMAND]... | launch peak PROGRAM\n");
    return 2;
  }
  const int runs = atoi(argv[3]);
  /* Each "--" ends a command: argv, null-terminated in place. */
  char **commands[64];
  int programs = 0;
  commands[programs++] = argv + 4;
  for (int i = 4; i < argc && programs < 64; ++i) {
    if (strcmp(argv[i], "--") == 0) {
      argv[i] = NULL;
      commands[programs++] = argv + i + 1;
    }
  }
  double *seconds = calloc((size_t)(runs * programs), sizeof *seconds);
  for (int r = -runs / 10; r < runs; ++r) { /* the first tenth only warms up */
    for (int p = 0; p < programs; ++p) {
      struct timespec start, end;
      clock_gettime(CLOCK_MONOTONIC, &start);
      run(commands[p], argv[2], &usage);
      clock_gettime(CLOCK_MONOTONIC, &end);
      if (r >= 0) {
        seconds[p * runs + r] =
            (double)(end.tv_sec - start.tv_sec) + (double)(end.tv_nsec - start.tv_nsec) / 1e9;
      }
    }
  }
  for (int p = 0; p < programs; ++p) {
    qsort(seconds + p * runs, (size_t)runs, sizeof *seconds, by_value);
    printf("%.1f\n", seconds[p * runs + runs / 2] * 1e6);
  }
  free(seconds);
  return 0;
}
