# MPFR (with GMP below it) as the imported target mpfr::mpfr, for the software
# extended type. Found by header and library, which also works for a cross
# build's multiarch directories.
find_path(MPFR_INCLUDE_DIR mpfr.h REQUIRED)
find_library(MPFR_LIBRARY mpfr REQUIRED)
find_library(GMP_LIBRARY gmp REQUIRED)
add_library(mpfr::mpfr UNKNOWN IMPORTED)
set_target_properties(mpfr::mpfr PROPERTIES
  IMPORTED_LOCATION "${MPFR_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${MPFR_INCLUDE_DIR}"
  INTERFACE_LINK_LIBRARIES "${GMP_LIBRARY}")
