'use strict';
// The page around the solver: the field, the address and the last equation.
// Every number shown comes from the solver, as the console prints it.
(function () {
  const field = document.getElementById('equation');
  const form = document.getElementById('form');
  const loading = document.getElementById('loading');
  const boxes = {
    answer: document.getElementById('answer'),
    work: document.getElementById('work'),
    typeset: document.getElementById('typeset'),
    sketch: document.getElementById('sketch'),
    graph: document.getElementById('graph'),
    picture: document.getElementById('picture'),
    save: document.getElementById('save'),
  };
  let solved = 0;
  loading.hidden = false;

  // The equation in the address, as a teacher shares it: #2x^2-5x+2=0.
  function fromAddress() {
    if (location.hash.length < 2) return null;
    try {
      return decodeURIComponent(location.hash.slice(1));
    } catch (e) {
      return location.hash.slice(1);
    }
  }

  createSolver().then(function (solver) {
    const solveLine = solver.cwrap('qs_solve', null, ['number']);
    const text = solver.cwrap('qs_text', 'number', ['number']);
    // The field's text into the solver's memory, whatever its length, and
    // solved once for everything the page shows.
    function answer(line) {
      const size = solver.lengthBytesUTF8(line) + 1;
      const field = solver._malloc(size);
      solver.stringToUTF8(line, field, size);
      solveLine(field);
      solver._free(field);
      const part = function (k) { return solver.UTF8ToString(text(k)); };
      return {result: part(0), work: part(1), sketch: part(2), picture: part(3), typeset: part(4)};
    }

    function solve(line) {
      const shown = answer(line);
      boxes.answer.textContent = shown.result;
      boxes.work.textContent = shown.work;
      // The work in mathematical type: the solver's own markup, text and
      // MathML of its numbers, each <math> with its ASCII beside it.
      boxes.typeset.innerHTML = shown.typeset;
      boxes.sketch.textContent = shown.sketch;
      // The picture is the solver's own SVG, which holds only shapes and
      // numbers; saved, it is the same file.
      const svg = shown.picture;
      boxes.picture.innerHTML = svg;
      boxes.graph.hidden = svg === '';
      boxes.save.href = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg);
      solved += 1;
      document.body.dataset.solved = String(solved);
      // When each answer stood, for bench/measure-page.
      performance.mark('answered');
      try {
        localStorage.setItem('equation', line);
      } catch (e) {
        // A browser that keeps nothing still answers.
      }
    }

    form.addEventListener('submit', function (event) {
      event.preventDefault();
      const line = field.value;
      const address = '#' + encodeURIComponent(line);
      if (location.hash !== address) history.pushState(null, '', address);
      solve(line);
    });
    // Back and forward walk through what was solved; an address typed or
    // pasted with another equation solves that one.
    window.addEventListener('hashchange', function () {
      const line = fromAddress();
      if (line === null) return;
      field.value = line;
      solve(line);
    });

    loading.hidden = true;
    const line = fromAddress();
    if (line !== null) {
      field.value = line;
      solve(line);
    } else {
      try {
        field.value = localStorage.getItem('equation') || '';
      } catch (e) {
        field.value = '';
      }
    }
    document.body.dataset.ready = 'yes';
  });
})();
