/* The timer of bench/build-cost: runs one command and appends to a log its
 * wall, user and system seconds to the microsecond, its peak resident
 * kilobytes, the second it started (on the system's monotonic clock, which
 * all commands share, so that a stage's elapsed time can be told from its
 * commands') and a name.  GNU time writes seconds to 10 ms, which turns the
 * thousands of compiles of about 10 ms each into a sum several times too
 * small.
 *
 *   build-cost-timer LOG NAME COMMAND [ARG ...]
 *
 * The exit status is the command's (128 + the signal that ended it). */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double seconds(struct timeval t) { return (double)t.tv_sec + (double)t.tv_usec / 1e6; }

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: build-cost-timer LOG NAME COMMAND [ARG ...]\n");
    return 2;
  }
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t pid = fork();
  if (pid < 0) {
    perror("build-cost-timer: fork");
    return 127;
  }
  if (pid == 0) {
    execvp(argv[3], argv + 3);
    fprintf(stderr, "build-cost-timer: %s: %s\n", argv[3], strerror(errno));
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  while (wait4(pid, &status, 0, &usage) < 0)
    if (errno != EINTR) {
      perror("build-cost-timer: wait4");
      return 127;
    }
  clock_gettime(CLOCK_MONOTONIC, &end);
  const double wall = (double)(end.tv_sec - start.tv_sec) + (double)(end.tv_nsec - start.tv_nsec) / 1e9;
  char line[4096];
  const double started = (double)start.tv_sec + (double)start.tv_nsec / 1e9;
  int n = snprintf(line, sizeof line, "%.6f %.6f %.6f %ld %.6f %s\n", wall, seconds(usage.ru_utime),
                   seconds(usage.ru_stime), usage.ru_maxrss, started, argv[2]);
  if (n >= (int)sizeof line) {
    n = (int)sizeof line - 1;
    line[n - 1] = '\n';
  }
  /* One write to a file opened for appending: the lines of commands that
   * end at the same time stay whole. */
  const int log = open(argv[1], O_WRONLY | O_APPEND | O_CREAT, 0644);
  if (log < 0 || n <= 0 || write(log, line, (size_t)n) != n) perror("build-cost-timer: log");
  if (log >= 0) close(log);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
