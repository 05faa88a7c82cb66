# The front door. CMake does the building; see CMakePresets.json.

SOURCES = $(shell find src tools tests -name '*.cpp' -o -name '*.h')
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
MONKEY_SEEDS ?= 100
MONKEY_ACTIONS ?= 10000

.PHONY: all run test bench sanitize monkey fuzz tidy format format-check packages clean

all: build/build.ninja
	cmake --build --preset default -j $(JOBS)

run: all
	build/drovana $(ARGS)

test: build/build.ninja
	cmake --build --preset default -j $(JOBS) --target all drovana-tests
	ctest --preset default -j $(JOBS)

bench: build/build.ninja
	cmake --build --preset default -j $(JOBS) --target all drovana-bench
	build/drovana-bench $(ARGS)

# The tests again, under AddressSanitizer and UndefinedBehaviorSanitizer. Their preset has the sanitizer keep no
# book of the GL driver's thread-local blocks (intercept_tls_get_addr=0): at exit the leak check read a stale
# entry of that book and crashed after a passing test. The blocks are heap memory all the same, and the check
# still follows every pointer into them: a leak planted in a GL test is reported.
sanitize: packages
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS) --target all drovana-tests
	ctest --preset sanitize -j $(JOBS)

# Random play under the sanitizers, a run for each seed. The seeds take turns at the four kinds of data folder.
monkey: packages
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	seq $(MONKEY_SEEDS) | xargs -P $(JOBS) -n 1 build-sanitize/drovana-monkey --actions $(MONKEY_ACTIONS) --seed

# Feeds the save reader random files under the sanitizers. The tests replay tests/fuzz/corpus: copy a file
# there if it ever shows a fault, with a name that begins with "valid" if it must load.
fuzz: packages
	cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz
	mkdir -p build-fuzz/corpus
	build-fuzz/save-file-fuzzer -max_total_time=$(FUZZ_SECONDS) -malloc_limit_mb=16 -timeout=5 \
	  -artifact_prefix=build-fuzz/ build-fuzz/corpus tests/fuzz/corpus

tidy: build/build.ninja
	run-clang-tidy -p build -j $(JOBS) -quiet '/(src|tools)/.*\.cpp$$'

format: packages
	@clang-format -i $(SOURCES)

format-check: packages
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@tools/install-packages.sh

build/build.ninja: | packages
	cmake --preset default

clean:
	rm -rf build build-*
