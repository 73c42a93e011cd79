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
    const call = solver.cwrap('qs_answer', 'number', ['number', 'number']);
    // The field's text into the solver's memory, whatever its length.
    function answer(line, part) {
      const size = solver.lengthBytesUTF8(line) + 1;
      const text = solver._malloc(size);
      solver.stringToUTF8(line, text, size);
      const out = solver.UTF8ToString(call(text, part));
      solver._free(text);
      return out;
    }

    function solve(line) {
      const result = answer(line, 0);
      boxes.answer.textContent = result;
      boxes.work.textContent = answer(line, 1);
      boxes.sketch.textContent = answer(line, 2).slice(result.length);
      // The picture is the solver's own SVG, which holds only shapes and
      // numbers; saved, it is the same file.
      const svg = answer(line, 3);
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
