# What the shell benches share, sourced by them: a large class's data file, and the CPU time of the
# commands a shell waited for.

# A Vorendale data file: "Exercise 101" ... at sets 1 ..., students S0000 ... with a score at
# every set (codes 50 to 150, percent 0 to 100).
make_class() {  # FILE STUDENTS EXERCISES
  awk -v n="$2" -v e="$3" 'BEGIN {
    printf "[Misc]\r\nNumber of sets=%d\r\n[Sets]\r\n", e
    for (k = 1; k <= e; k++) printf "Exercise %d=%d\r\n", 100 + k, k
    printf "[Names]\r\n"
    seed = 1
    for (s = 0; s < n; s++) {
      printf "S%04d=", s
      for (k = 0; k < e; k++) {
        seed = (seed * 69069 + 1) % 4294967296
        printf "%c", 50 + int(seed / 65536) % 101
      }
      printf "\r\n"
    }
  }' >"$1"
}

# The user and system time of the waited-for children of the shell that ran `times >FILE`
# (the builtin itself, not in a subshell) so far, in microseconds.
children_cpu_us() {  # FILE
  awk 'NR == 2 {
    for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); total += t[1] * 60 + t[2] }
    printf "%d\n", total * 1e6
  }' "$1"
}
