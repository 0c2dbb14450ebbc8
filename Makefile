# Thin wrapper over CMake: `make run` starts the program, `make test` runs every test,
# `make install PREFIX=...` installs a release build.
BUILD ?= build
TEST_BUILD ?= build-test
INSTALL_BUILD ?= build-release
PREFIX ?= /usr/local
DATA ?= $(CURDIR)/ledger

.PHONY: run test build install bench fuzz deps clean walk

# What the program needs to build and run; make test, bench and fuzz check for their own tools.
deps:
	@tools/check-deps.sh build

# The program alone: the tests are built by make test in their own sanitizer build.
build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLEDG_TESTS=OFF >/dev/null
	@cmake --build $(BUILD) -j4 -- --no-print-directory

# On the first start (no data set yet) a terminal is offered the sample family.
run: build
	@mkdir -p $(DATA)
	@if [ ! -e $(DATA)/individ.dat ] && [ -t 0 ]; then \
	  printf 'Load the sample family (40 people) into %s? [y/N] ' '$(DATA)'; \
	  read -r answer; \
	  case "$$answer" in \
	    y|Y) $(BUILD)/bin/kledg -C $(DATA) --sample || exit 1 ;; \
	  esac; \
	fi
	@$(BUILD)/bin/kledg -C $(DATA)

# The program, its data files and its manual page under PREFIX (bin/, share/kledg/,
# share/man/man1/). The tests are left out of this build (its build tools are not installed),
# so it needs only what make build needs (tools/check-deps.sh build checks for it).
install:
	@cmake -S . -B $(INSTALL_BUILD) -DCMAKE_BUILD_TYPE=Release -DKLEDG_TESTS=OFF \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(INSTALL_BUILD) -j4 -- --no-print-directory
	@cmake --install $(INSTALL_BUILD)

# Warnings are errors here (and so in CI, which runs make test), not in make build.
test:
	@tools/check-deps.sh test
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKLEDG_SANITIZE=ON -DKLEDG_WERROR=ON >/dev/null
	@cmake --build $(TEST_BUILD) -j4 -- --no-print-directory
	@cd $(TEST_BUILD) && ctest --output-on-failure -j4

bench:
	@tools/check-deps.sh bench
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKLEDG_BENCH=ON -DKLEDG_TESTS=OFF >/dev/null
	@cmake --build build-bench -j4 -- --no-print-directory
	@build-bench/bin/kledg_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
	  --benchmark_format=json 2>/dev/null | python3 bench/table.py
	@python3 bench/whole_import.py build-bench/bin

# A long random-key soak on the test build: make soak SEED=1 KEYS=20000
SEED ?= 1
KEYS ?= 20000
soak: test
	@KLEDG_SOAK_SEED=$(SEED) KLEDG_SOAK_KEYS=$(KEYS) $(TEST_BUILD)/bin/app_tests --gtest_filter='SoakTest.*'

# A long model walk of home-screen and editor commands: make walk SEED=1 COMMANDS=20000
COMMANDS ?= 20000
walk: test
	@KLEDG_MODEL_SEED=$(SEED) KLEDG_MODEL_COMMANDS=$(COMMANDS) $(TEST_BUILD)/bin/app_tests --gtest_filter='ModelWalkTest.*'

# Each fuzz target runs FUZZ_SECONDS on its seed corpus (clang with libFuzzer, ASan and UBSan).
FUZZ_SECONDS ?= 60
fuzz:
	@tools/check-deps.sh fuzz
	@fuzz/run.sh $(CURDIR)/build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(INSTALL_BUILD) build-bench build-fuzz
