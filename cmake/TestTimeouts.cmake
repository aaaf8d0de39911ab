# How long a test may run before CTest stops it and fails it by name; every test
# sets one of these. A unit test takes milliseconds (the longest, the
# million-character parse, under a second in the sanitizer build); a test of the
# real program under Xvfb takes a few seconds.
set(PLANET_UNIT_TEST_TIMEOUT 10)
set(PLANET_END_TO_END_TIMEOUT 60)
# Listing a test program's tests at build time.
set(PLANET_DISCOVERY_TIMEOUT 30)
