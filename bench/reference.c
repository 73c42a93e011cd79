/* The yardstick: the least a C program does for the same task. */
#include <stdio.h>

int main(void) {
  double a, b, c;
  printf("podaj a,b,c");
  if (scanf("%lf %lf %lf", &a, &b, &c) == 3) printf("x1 = %g\nx2 = %g\n", a, b + c);
  return 0;
}
