# The two commands of the README, plus the benchmarks. Each installs what is missing first.
# In CI (CI=true) compiler warnings are errors.

WERROR := $(if $(CI),ON,OFF)
CONFIGURE = cmake --preset $(1) -DTARVENIS_WARNINGS_AS_ERRORS=$(WERROR) > /dev/null
BUILD = cmake --build --preset $(1)

.PHONY: deps run test bench

deps:
	@./scripts/install-deps.sh

# Builds the release program and starts the window.
run: deps
	$(call CONFIGURE,release)
	$(call BUILD,release)
	./build/release/src/app/tarvenis

# Builds and runs every test twice: a plain debug build, then AddressSanitizer with
# UndefinedBehaviorSanitizer and leak checking.
test: deps
	$(call CONFIGURE,debug)
	$(call BUILD,debug)
	ctest --preset debug
	$(call CONFIGURE,sanitize)
	$(call BUILD,sanitize)
	ctest --preset sanitize

bench: deps
	$(call CONFIGURE,release)
	$(call BUILD,release)
	./build/release/bench/calculation_bench
	./bench/whole-calendar.sh ./build/release/tools/tarvenis-digits/tarvenis-digits
