# Every goal installs the Debian packages that it lacks, builds what it needs and goes.

PORT ?= 8000
JOBS ?= $(shell nproc)
BUILD := $(CURDIR)/build
CONFIGURE := -S . -G Ninja --log-level=WARNING
CTEST := ctest -j $(JOBS) --output-on-failure --no-tests=error
SOURCES = $(shell find src tools tests bench -name node_modules -prune -o -name '*.h' -print -o -name '*.cpp' -print)

.PHONY: all play web web-folder test test-format test-native test-sanitized test-hosts bench format clean
.NOTPARALLEL:

all: build/native/build.ninja
	@cmake --build build/native -j $(JOBS)

# Without a display the game would only be built to say so, after minutes. The program itself
# also notices a display that the environment names but that does not answer.
ifneq ($(filter play,$(MAKECMDGOALS)),)
ifeq ($(DISPLAY)$(WAYLAND_DISPLAY)$(SDL_VIDEODRIVER),)
$(error there is no display; "make web" serves the game to a browser)
endif
endif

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

test-format: packages-format
	@clang-format --dry-run -Werror $(SOURCES)

test-native: all
	@cmake --build build/native -j $(JOBS) --target mistide_tests bake_tests mistide_bench
	@$(CTEST) --test-dir build/native

# All but the long playthroughs, whose roads the random player covers here.
test-sanitized: all build/sanitized/build.ninja
	@cmake --build build/sanitized -j $(JOBS) --target mistide_tests bake_tests bake
	@$(CTEST) --test-dir build/sanitized -E Playthrough

# The desktop program under Xvfb, and the browser package in Chromium.
test-hosts: web-folder tests/hosts/node_modules
	@cd tests/hosts && node --test --test-reporter=tap *.test.mjs

bench: all
	@cmake --build build/native -j $(JOBS) --target mistide_bench
	@build/mistide_bench

format: packages-format
	@clang-format -i $(SOURCES)

clean:
	rm -rf build

packages-%:
	@tools/install-packages $*

tests/hosts/node_modules: tests/hosts/package-lock.json | packages-hosts
	@cd $(@D) && npm ci --loglevel=error
	@touch $@

build/native/build.ninja: | packages-build
	@cmake $(CONFIGURE) -B $(@D) -DCMAKE_BUILD_TYPE=Release -DMISTIDE_OUTPUT=$(BUILD)

build/sanitized/build.ninja:
	@cmake $(CONFIGURE) -B $(@D) -DCMAKE_BUILD_TYPE=Debug -DMISTIDE_SANITIZE=ON \
	    -DMISTIDE_PACKAGE_FOLDER=$(BUILD)

build/wasm/build.ninja: | packages-web
	@emcmake cmake $(CONFIGURE) -B $(@D) -DCMAKE_BUILD_TYPE=Release \
	    -DMISTIDE_OUTPUT=$(BUILD)/web -DMISTIDE_PACKAGE_FOLDER=$(BUILD)
