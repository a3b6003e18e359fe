# Plotvane: `make run` builds and starts the program, `make test` runs every test.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: pot po-update deps build run test test-sanitize package bench fuzz fuzz-build test-fuzz clean web web-run web-bench test-web

deps:
	tools/install-deps

# The program users run is the one the benchmarks measure: full optimization.
build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/plotvane

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) package
	tools/check-package $(BUILD)
	$(MAKE) test-sanitize
	$(MAKE) test-fuzz
	$(MAKE) test-web

# The gettext template of the catalog of texts, for translators, and every
# translation brought up to it (new texts added untranslated, old ones kept
# as obsolete comments); `make test` then names what is left to translate.
pot:
	tools/make-pot resources/texts.txt > po/plotvane.pot

po-update: pot
	for po in po/*.po; do msgmerge --quiet --update --backup=none --no-fuzzy-matching "$$po" po/plotvane.pot; done

# The Debian package plotvane_VERSION_amd64.deb in the build folder.
package: build
	cd $(BUILD) && cpack -G DEB

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLOTVANE_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Each benchmark's output is kept in build-bench; the summary at the end is
# every ratio line of them all and every line that says a target is missed.
# The evaluator's ratios are of medians over three runs of every case, the
# runs of all cases shuffled, so that a slow spell of a shared machine
# weighs on no one case alone.
BENCH_OUTPUTS = evaluator_bench repaint_bench pick_bench repaint_limit_bench lessons_bench calculus_bench
bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLOTVANE_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	bash -o pipefail -c 'build-bench/bench/evaluator_bench --benchmark_repetitions=3 \
	  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
	  | tee build-bench/evaluator_bench.txt'
	bash -o pipefail -c 'build-bench/bench/repaint_bench | tee build-bench/repaint_bench.txt'
	bash -o pipefail -c 'build-bench/bench/pick_bench | tee build-bench/pick_bench.txt'
	bash -o pipefail -c 'build-bench/bench/repaint_limit_bench --benchmark_repetitions=5 \
	  --benchmark_report_aggregates_only=true | tee build-bench/repaint_limit_bench.txt'
	bash -o pipefail -c 'build-bench/bench/lessons_bench | tee build-bench/lessons_bench.txt'
	bash -o pipefail -c 'build-bench/bench/calculus_bench --benchmark_repetitions=3 \
	  --benchmark_report_aggregates_only=true | tee build-bench/calculus_bench.txt'
	@echo
	@cd build-bench && grep -h -E ' ratio: |missed' $(addsuffix .txt,$(BENCH_OUTPUTS))

# FUZZ_SECONDS=600 make fuzz: each of the targets that long. The corpora
# grow in FUZZ_CORPUS, outside the build folder, so that a clean keeps them
# (the small one in the repository is where a fresh clone starts). The
# targets that touch files run in a temporary folder of their own, so what
# they find goes to build-fuzz by its full path.
FUZZ_SECONDS ?= 60
FUZZ_CORPUS ?= tools/fuzz/corpus
FUZZ_FINDINGS = -artifact_prefix=$(CURDIR)/build-fuzz/
# How long each target runs: FUZZ_SECONDS, or in the smoke runs of `make
# test` a fixed number of inputs from a fixed seed, the same on every run.
FUZZ_LIMIT ?= -max_total_time=$(FUZZ_SECONDS)
fuzz-build: deps
	CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOTVANE_FUZZ=ON -DPLOTVANE_GUI=OFF
	cmake --build build-fuzz -j $(JOBS) --target analysis_fuzzer calc_fuzzer setup_fuzzer lesson_fuzzer relation_fuzzer

fuzz: fuzz-build
	mkdir -p $(FUZZ_CORPUS)/analysis $(FUZZ_CORPUS)/calc $(FUZZ_CORPUS)/setup $(FUZZ_CORPUS)/lesson $(FUZZ_CORPUS)/relation
	build-fuzz/tools/fuzz/analysis_fuzzer $(FUZZ_FINDINGS) $(FUZZ_LIMIT) -max_len=420 \
	  -dict=tools/fuzz/analysis.dict $(FUZZ_CORPUS)/analysis tools/fuzz/seeds
	build-fuzz/tools/fuzz/calc_fuzzer $(FUZZ_FINDINGS) $(FUZZ_LIMIT) -max_len=1024 \
	  -dict=tools/fuzz/calc.dict $(FUZZ_CORPUS)/calc tools/fuzz/calc_seeds
	build-fuzz/tools/fuzz/setup_fuzzer $(FUZZ_FINDINGS) $(FUZZ_LIMIT) -max_len=4096 \
	  $(FUZZ_CORPUS)/setup tools/fuzz/setup_seeds
	build-fuzz/tools/fuzz/lesson_fuzzer $(FUZZ_FINDINGS) $(FUZZ_LIMIT) -max_len=8192 \
	  -rss_limit_mb=1024 $(FUZZ_CORPUS)/lesson tools/fuzz/lesson_seeds
	build-fuzz/tools/fuzz/relation_fuzzer $(FUZZ_FINDINGS) $(FUZZ_LIMIT) -max_len=208 \
	  -dict=tools/fuzz/analysis.dict $(FUZZ_CORPUS)/relation tools/fuzz/relation_seeds

# In `make test`: every fuzz target for 5000 inputs from its seeds and a
# fixed seed, the same inputs on every run, with
# what it finds kept in build-fuzz, so that a target that stops at once
# (as the setup fuzzer did at its first, empty input) cannot return.
FUZZ_SMOKE_RUNS ?= 5000
test-fuzz: fuzz-build
	rm -rf build-fuzz/smoke-corpus
	$(MAKE) fuzz FUZZ_LIMIT="-seed=1 -runs=$(FUZZ_SMOKE_RUNS)" FUZZ_CORPUS=build-fuzz/smoke-corpus

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) build-bench build-fuzz $(WEB_BUILD)

# --- the browser face ----------------------------------------------------------
# `make web`: the page with the core in WebAssembly (Debian's emscripten) in
# build-web/site, static files a school can host; `make web-run` serves it.
WEB_BUILD ?= build-web
WEB_PORT ?= 8000
WEB_ENV = NODE_PATH=/usr/share/nodejs

web: deps
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DPLOTVANE_NATIVE_PROGRAM=$(abspath $(BUILD))/plotvane
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target plotvane_web web_static

web-run: web
	@echo "Plotvane in the browser: http://localhost:$(WEB_PORT)/  (Ctrl+C ends)"
	cd $(WEB_BUILD)/site && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

# The browser tests drive Debian's chromium through puppeteer-core (npm, no
# browser download) and compare the page's answers with the native program's.
tests/web/node_modules: tests/web/package-lock.json
	cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
	touch $@

test-web: web build tests/web/node_modules
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	cd $(WEB_BUILD) && ctest --output-on-failure -j $(JOBS)

# Enter-to-curve and the heaviest repaint in the browser, each against the
# same work of the native build on this machine.
web-bench: web tests/web/node_modules
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLOTVANE_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target web_native_bench
	node tests/web/web_bench.mjs --site $(WEB_BUILD)/site --native build-bench/bench/web_native_bench
