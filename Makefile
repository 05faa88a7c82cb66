# The front door. CMake does the building; see CMakePresets.json.

SOURCES = $(shell find src tools tests -name '*.cpp' -o -name '*.h')
JOBS ?= $(shell nproc)

.PHONY: all run test bench sanitize format format-check packages clean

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

# The tests again, under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: packages
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS) --target all drovana-tests
	ctest --preset sanitize -j $(JOBS)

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
