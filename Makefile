# The two commands of the README, plus the benchmarks. Each installs what is missing first.
# In CI (CI=true) compiler warnings are errors.

WERROR := $(if $(CI),ON,OFF)
CONFIGURE = cmake --preset $(1) -DTARVENIS_WARNINGS_AS_ERRORS=$(WERROR) > /dev/null
BUILD = cmake --build --preset $(1)

.PHONY: deps run test windows bench fuzz fuzz-seeds

deps:
	@./scripts/install-deps.sh

# Builds the release program and starts the window.
run: deps
	$(call CONFIGURE,release)
	$(call BUILD,release)
	./build/release/src/app/tarvenis

# Builds and runs every test twice: a plain debug build, then AddressSanitizer with
# UndefinedBehaviorSanitizer and leak checking; then the calculator's tests for Windows, and the
# fuzzers over their seeds.
test: deps
	$(call CONFIGURE,debug)
	$(call BUILD,debug)
	ctest --preset debug
	$(call CONFIGURE,sanitize)
	$(call BUILD,sanitize)
	ctest --preset sanitize
	$(MAKE) --no-print-directory windows
	$(MAKE) --no-print-directory fuzz-seeds

# Both programs and their tests cross-built for Windows with MinGW-w64 and run under wine, with
# the calculator compared byte for byte against the one built for this machine, and the packages
# installed and run. Qt for Windows is built first, once per machine (scripts/windows-qt.sh).
windows: deps
	./scripts/windows-qt.sh > /dev/null
	$(call CONFIGURE,windows-cross)
	$(call BUILD,windows-cross)
	ctest --preset windows-cross

bench: deps
	$(call CONFIGURE,release)
	$(call BUILD,release)
	./build/release/bench/calculation_bench
	./bench/whole-calendar.sh ./build/release/tools/tarvenis-digits/tarvenis-digits
	./bench/long-line.sh ./build/release/tools/tarvenis-digits/tarvenis-digits
	QT_QPA_PLATFORM=offscreen ./build/release/bench/chart_bench
	./build/release/bench/startup_bench
	QT_QPA_PLATFORM=offscreen ./build/release/bench/list_bench
	./bench/largest-list.sh build/release

# Runs each libFuzzer target for FUZZ_SECONDS, starting from the seeds in tests/fuzz/corpus.
FUZZ_SECONDS ?= 60
FUZZERS = textdate dateline commandline datelistfile
fuzz: deps
	$(call CONFIGURE,fuzz)
	$(call BUILD,fuzz)
	for target in $(FUZZERS); do \
	    mkdir -p build/fuzz/corpus/$$target && \
	    ./build/fuzz/tests/fuzz/$${target}_fuzzer -max_total_time=$(FUZZ_SECONDS) \
	        -artifact_prefix=build/fuzz/$$target- \
	        build/fuzz/corpus/$$target tests/fuzz/corpus/$$target || exit 1; \
	done

# Builds the fuzzers and runs each once over its seeds: they keep building, and no seed finds a
# fault. No search for new inputs, so it writes nothing into the seed folders.
fuzz-seeds: deps
	$(call CONFIGURE,fuzz)
	$(call BUILD,fuzz)
	for target in $(FUZZERS); do \
	    ./build/fuzz/tests/fuzz/$${target}_fuzzer -runs=0 tests/fuzz/corpus/$$target || exit 1; \
	done
