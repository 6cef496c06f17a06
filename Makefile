# Every goal installs the Debian packages that it lacks, builds what it needs and goes.

PORT ?= 8000
JOBS ?= $(shell nproc)
BUILD := $(CURDIR)/build
CONFIGURE := -S . -G Ninja --log-level=WARNING
CTEST := ctest -j $(JOBS) --output-on-failure --no-tests=error

.PHONY: all play web web-folder test test-format test-native test-sanitized test-hosts bench format clean
.NOTPARALLEL:

all: build/native/build.ninja
	@cmake --build build/native -j $(JOBS)

play: all
	@build/mistide

web: web-folder
	@echo "The game is at http://localhost:$(PORT)/"
	@python3 -m http.server --bind 127.0.0.1 --directory build/web $(PORT)

# Emscripten's optimiser looks for acorn where Debian's own Node.js would.
web-folder: export NODE_PATH := /usr/share/nodejs
web-folder: all build/wasm/build.ninja
	@cmake --build build/wasm -j $(JOBS)

test: test-format test-native test-sanitized test-hosts

test-format:
	@tools/install-packages test
	@find src tools tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format --dry-run -Werror

test-native: all
	@cmake --build build/native -j $(JOBS) --target mistide_tests bake_tests mistide_bench
	@$(CTEST) --test-dir build/native

# All but the long playthroughs, whose roads the random player covers here.
test-sanitized: all build/sanitized/build.ninja
	@cmake --build build/sanitized -j $(JOBS) --target mistide_tests
	@$(CTEST) --test-dir build/sanitized -E Playthrough

# The desktop program under Xvfb, and the browser package in Chromium.
test-hosts: web-folder
	@tools/install-packages test
	@cd tests/hosts && { test -d node_modules || npm ci --silent; } && node --test --test-reporter=tap *.test.mjs

bench: all
	@cmake --build build/native -j $(JOBS) --target mistide_bench
	@build/mistide_bench

format:
	@find src tools tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build

build/native/build.ninja:
	@tools/install-packages build
	@cmake $(CONFIGURE) -B $(@D) -DCMAKE_BUILD_TYPE=Release -DMISTIDE_OUTPUT=$(BUILD)

build/sanitized/build.ninja:
	@cmake $(CONFIGURE) -B $(@D) -DCMAKE_BUILD_TYPE=Debug -DMISTIDE_SANITIZE=ON \
	    -DMISTIDE_PACKAGE_FOLDER=$(BUILD)

build/wasm/build.ninja:
	@tools/install-packages web
	@emcmake cmake $(CONFIGURE) -B $(@D) -DCMAKE_BUILD_TYPE=Release \
	    -DMISTIDE_OUTPUT=$(BUILD)/web -DMISTIDE_PACKAGE_FOLDER=$(BUILD)
